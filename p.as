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
psect	idataCOMMON,class=CODE,space=0,delta=2
global __pidataCOMMON
__pidataCOMMON:

;initializer for _g1
	retlw	255
psect	dataCOMMON,class=COMMON,space=1
global __pdataCOMMON
__pdataCOMMON:
	global	_g1
_g1:
       ds      1

psect	idataCOMMON

;initializer for _g4
	retlw	3
psect	dataCOMMON
	global	_g4
_g4:
       ds      1

psect	idataCOMMON

;initializer for _a1
	retlw	1
	retlw	2
	retlw	3
	retlw	4
psect	dataCOMMON
	global	_a1
_a1:
       ds      4

	FNCALL	_main,___bmul
	FNROOT	_main
psect	cstackCOMMON,class=COMMON,space=1
global __pcstackCOMMON
__pcstackCOMMON:
	global	?___bmul
?___bmul: ;@ 0x0
	global	__bmul@a
__bmul@a:	; 1 bytes @ 0x0
	ds	1
	global	__bmul@b
__bmul@b:	; 1 bytes @ 0x1
	ds	1
	global	__bmul@r
__bmul@r:	; 1 bytes @ 0x2
	ds	1
	global	??_main
??_main: ;@ 0x3
	ds	2
;COMMON:	_main->___bmul
;Data sizes: Strings 0, constant 0, data 6, bss 0, persistent 0 stack 0
;Auto spaces:   Size  Autos    Used
; COMMON          13      5       6
; BANK0           80      0       0
; BANK1           80      0       0
; BANK3           96      0       0
; BANK2           96      0       0


;Pointer list with targets:

;Main: autosize = 0, tempsize = 2, incstack = 0, save=0


;Call graph:                      Base Space Used Autos Args Refs Density
;_main                                                2    0    0   0.00
;                                    3 COMMO    2
;             ___bmul
;  ___bmul                                            1    2    8   1.00
;                                    0 COMMO    3
; Estimated maximum call depth 1
; Address spaces:
;Name               Size   Autos  Total    Cost      Usage
;BITCOMMON            D      0       0       1        0.0%
;BITBANK0            50      0       0       2        0.0%
;BITBANK1            50      0       0       3        0.0%
;BITBANK3            60      0       0       4        0.0%
;BITBANK2            60      0       0       5        0.0%
;COMMON               D      5       6       6       46.2%
;STACK                0      0       0       7        0.0%
;ABS                  0      0       0       8        0.0%
;BANK0               50      0       0       9        0.0%
;BANK1               50      0       0      10        0.0%
;BANK3               60      0       0      11        0.0%
;BANK2               60      0       0      12        0.0%
;CONFIG               1      0       0       0        0.0%
;IDLOC                4      0       0       0        0.0%
;CODE               800      0       0       0        0.0%
;CONST              100      0       0       0        0.0%
;ENTRY              100      0       0       0        0.0%
;STRING             100      0       0       0        0.0%
;CODE                 0      0       0       0        0.0%
;DATA                 0      0       0      13        0.0%
;NULL                 0      0       0       0        0.0%
;EEDATA             100      0       0    1000        0.0%

	global	_main
psect	maintext,local,class=CODE,delta=2,size=0800h
global __pmaintext
__pmaintext:

; *************** function _main *****************
; Defined at:
;		line 2 in file "/tmp/x5/p.c"
; Parameters:    Size  Location     Type
;		None
; Auto vars:     Size  Location     Type
;		None
; Return value:  Size  Location     Type
;		None               void
; Registers used:
;		wreg, fsr0l, fsr0h, status,2, status,0, btemp+0, btemp+1, btemp+2, btemp+3, pclath
; Data sizes:     COMMON   BANK0   BANK1   BANK3   BANK2
;      Locals:         0       0       0       0       0
;      Temp:     2
;      Total:    2
; Hardware stack required when called:    1 bytes
; This function calls:
;		___bmul
; This function is called by:
;		Startup code after reset
; This function uses a non-reentrant model
; 
	global	__size_of_main
	__size_of_main	equ	__end_of_main-_main
	opt stack 8
; Regs used in _main: [wreg-fsr0h+status,2-btemp+3+pclath]
_main:
	file	"/tmp/x5/p.c"
	line	2
psect	maintext
	line	3
	clrc
	rlf	(_a1+3),w
	movwf	?___bmul
	movf	_g4,w
	movwf	(?___bmul+1)
	call	___bmul
	movwf	(??_main+1+0)
	movf	(??_main+1+0),w
	movwf	?___bmul
	movlw	05h
	movwf	(?___bmul+1)
	call	___bmul
	movwf	(??_main+0+0)
	movf	(??_main+0+0),w
	sublw	0
	andwf	_g1,f
	line	3
l2:
psect	maintext
	line	4
	goto	l2
	line	4
l4:
psect	maintext
	line	4
l1:
	global	start
	ljmp	start
	opt stack 0
GLOBAL	__end_of_main
	__end_of_main:
; =============== function _main ends ============

	signat	_main,88
	global	___bmul
psect	text3,local,class=CODE,delta=2,with=maintext
global __ptext3
__ptext3:

; *************** function ___bmul *****************
; Defined at:
;		line 5 in file "mul.h"
; Parameters:    Size  Location     Type
;  a               1    0[COMMON] unsigned char 
;  b               1    1[COMMON] unsigned char 
; Auto vars:     Size  Location     Type
;  r               1    2[COMMON] unsigned char 
; Return value:  Size  Location     Type
;                  1    wreg      unsigned char 
; Registers used:
;		wreg, status,2, status,0
; Data sizes:     COMMON   BANK0   BANK1   BANK3   BANK2
;      Locals:         3       0       0       0       0
;      Temp:     0
;      Total:    3
; Hardware stack used:    1 bytes
; Hardware stack required when called:    1 bytes
; This function calls:
;		Nothing
; This function is called by:
;		_main
; This function uses a non-reentrant model
; 
	global	__size_of___bmul
	__size_of___bmul	equ	__end_of___bmul-___bmul
	opt stack 7
; Regs used in ___bmul: [wreg+status,2+status,0]
___bmul:
	file	"mul.h"
	line	5
psect	text3
	line	6
	clrf	__bmul@r
	line	6
l6:
psect	text3
	line	8
	btfss	__bmul@b,0
	goto	l9
	line	9
	movf	__bmul@a,w
	addwf	__bmul@r,f
	line	9
l9:
psect	text3
	line	10
	clrc
	rlf	__bmul@a,f
	line	11
	clrc
	rrf	__bmul@b,f
	line	12
	movf	__bmul@b,f
	skipz
	goto	l6
	line	12
l8:
psect	text3
	line	13
	movf	__bmul@r,w
	line	13
l5:
	return
	opt stack 0
GLOBAL	__end_of___bmul
	__end_of___bmul:
; =============== function ___bmul ends ============

	signat	___bmul,73
psect cinit,class=CODE,delta=2
global start_initialization
start_initialization:
; Initialize objects allocated to dataCOMMON
	global __pidataCOMMON
psect cinit,class=CODE,delta=2
	fcall	__pidataCOMMON+0		;fetch initializer
	movwf	__pdataCOMMON+0&07fh		
	fcall	__pidataCOMMON+1		;fetch initializer
	movwf	__pdataCOMMON+1&07fh		
	fcall	__pidataCOMMON+2		;fetch initializer
	movwf	__pdataCOMMON+2&07fh		
	fcall	__pidataCOMMON+3		;fetch initializer
	movwf	__pdataCOMMON+3&07fh		
	fcall	__pidataCOMMON+4		;fetch initializer
	movwf	__pdataCOMMON+4&07fh		
	fcall	__pidataCOMMON+5		;fetch initializer
	movwf	__pdataCOMMON+5&07fh		
psect cinit,class=CODE,delta=2
global end_of_initialization
;End of C runtime variable initationation code

end_of_initialization:
clrf status
ljmp _main	;jump to C main() function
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
