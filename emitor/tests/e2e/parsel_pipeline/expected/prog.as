	opt subtitle "Quorvane Software Allsight Code Generator build 1"

	opt pagewidth 120
	processor	Q14A
clrc	macro
	bcf	3,0
	endm
clrz	macro
	bcf	3,2
	endm
setc	macro
	bsf	3,0
	endm
setz	macro
	bsf	3,2
	endm
skipc	macro
	btfss	3,0
	endm
skipz	macro
	btfss	3,2
	endm
skipnc	macro
	btfsc	3,0
	endm
skipnz	macro
	btfsc	3,2
	endm
indf	equ	0
indf0	equ	0
pc	equ	2
pcl	equ	2
status	equ	3
fsr	equ	4
fsr0	equ	4
c	equ	1
z	equ	0
pclath	equ	10
clrf _counter
movlw 0x3F
movwf _PORTA
psect	maintext,local,class=CODE,delta=2
global __pmaintext
__pmaintext:
	global	_flags
_flags  equ     32	;_flags
_PORTA  equ     5	;_PORTA
	DABS	1,32,1	;_flags
	FNROOT	_main
;Data sizes: Strings 0, constant 0, data 0, bss 2, persistent 2 stack 0
;Auto spaces:   Size  Autos    Used
; COMMON          13      0       0
; BANK0           79      0       0
; BANK1           80      0       0
; BANK3           96      0       0
; BANK2           96      0       0


;Pointer list with targets:

;Main: autosize = 0, tempsize = 0, incstack = 0, save=0


;Call graph:                      Base Space Used Autos Args Refs Density
;_main                                                0    0    0   0.00
; Estimated maximum call depth 0
; Address spaces:
;Name               Size   Autos  Total    Cost      Usage
;BITCOMMON            D      0       0       1        0.0%
;BITBANK0            4F      0       0       2        0.0%
;BITBANK1            50      0       0       3        0.0%
;BITBANK3            60      0       0       4        0.0%
;BITBANK2            60      0       0       5        0.0%
;COMMON               D      0       0       6        0.0%
;STACK                0      0       0       7        0.0%
;ABS                  0      0       0       8        0.0%
;BANK0               4F      0       0       9        0.0%
;BANK1               50      0       0      10        0.0%
;BANK3               60      0       0      11        0.0%
;BANK2               60      0       0      12        0.0%
;CONFIG               1      0       0       0        0.0%
;IDLOC                4      0       0       0        0.0%
;CODE              2000      0       0       0        0.0%
;CONST             2000      0       0       0        0.0%
;ENTRY             2000      0       0       0        0.0%
;STRING            2000      0       0       0        0.0%
;CODE                 0      0       0       0        0.0%
;DATA                 0      0       0      13        0.0%
;NULL                 0      0       0       0        0.0%
;EEDATA             100      0       0    1000        0.0%

	global	_main

; *************** function _main *****************
; Defined at:
;		line 8 in file "prog.c"
; Parameters:    Size  Location     Type
;		None
; Auto vars:     Size  Location     Type
;		None
; Return value:  Size  Location     Type
;		None               void
; Registers used:
;		status,2, status,0
; Data sizes:     COMMON   BANK0   BANK1   BANK3   BANK2
;      Locals:         0       0       0       0       0
;      Temp:     0
;      Total:    0
; This function calls:
;		Nothing
; This function is called by:
;		Startup code after reset
; This function uses a non-reentrant model
; 
	global	__size_of_main
	__size_of_main	equ	__end_of_main-_main
	opt stack 8
; Regs used in _main: [status]
_main:
	file	"prog.c"
	line	8
psect	maintext
	line	9
	banksel	_counter
	clrf	_counter&07fh
	clrf	_counter+1&07fh
	line	11
	bsf	_PORTA,0
	line	15
	nop
	line	17
	banksel	_counter
	incf	_counter&07fh,f
	skipnz
	incf	_counter+1&07fh,f
	line	17
l1:
	global	start
	ljmp	start
	opt stack 0
GLOBAL	__end_of_main
	__end_of_main:
; =============== function _main ends ============

	signat	_main,88
psect cinit,class=CODE,delta=2
global start_initialization
start_initialization:
psect cinit,class=CODE,delta=2
global end_of_initialization
;End of C runtime variable initationation code

end_of_initialization:
clrf status
ljmp _main	;jump to C main() function
	global	_counter
	global	btemp
	btemp set 07Eh

	DABS	1,125,3	;btemp
	global	wtemp0
	wtemp0 set btemp
	global	fpbase
fpbase equ 0
	file ""
	line	0
	end
