	opt subtitle "Quorvane Software Allsight Code Generator build 1"

	opt pagewidth 120
	processor	Q12A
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
psect	bssBANK0,class=BANK0,space=1
global __pbssBANK0
__pbssBANK0:
	global	_kept
_kept:
       ds      2

psect	bssBANK1,class=BANK1,space=1
global __pbssBANK1
__pbssBANK1:
	global	_r1
_r1:
       ds      4

psect	bssBANK3,class=BANK3,space=1
global __pbssBANK3
__pbssBANK3:
	global	_r2
_r2:
       ds      4

psect	bssCOMMON,class=COMMON,space=1
global __pbssCOMMON
__pbssCOMMON:
	global	_r3
_r3:
       ds      1

	global	_r4
_r4:
       ds      1

psect	bssBANK0
	global	_r5
_r5:
       ds      1

	global	_r6
_r6:
       ds      1

	global	_r7
_r7:
       ds      1

	global	_r8
_r8:
       ds      1

	global	_r9
_r9:
       ds      1

	global	_r10
_r10:
       ds      1

	global	_r11
_r11:
       ds      1

	global	_main_given
_main_given:
       ds      2

psect	idataBANK1,class=ENTRY,space=0,delta=2
global __pidataBANK1
__pidataBANK1:

;initializer for _buf
	retlw	97
	retlw	98
	retlw	99
	retlw	0
psect	dataBANK1,class=BANK1,space=1
global __pdataBANK1
__pdataBANK1:
	global	_buf
_buf:
       ds      4

psect	idataBANK0,class=ENTRY,space=0,delta=2
global __pidataBANK0
__pidataBANK0:

;initializer for _main_pointer
	retlw	low(STR_1)
	retlw	high(STR_1)|80h
psect	dataBANK0,class=BANK0,space=1
global __pdataBANK0
__pdataBANK0:
	global	_main_pointer
_main_pointer:
       ds      2

psect	idataBANK1

;initializer for _main_named
	retlw	low(STR_2)
	retlw	high(STR_2)|80h
	retlw	3
psect	dataBANK1
	global	_main_named
_main_named:
       ds      3

psect	idataBANK0

;initializer for _rom_pointer
	retlw	low(_rom_value)
	retlw	high(_rom_value)|80h
psect	dataBANK0
	global	_rom_pointer
_rom_pointer:
       ds      2

psect	idataBANK1

;initializer for _lib_named
	retlw	low(_lib_text)
	retlw	high(_lib_text)|80h
	retlw	2
psect	dataBANK1
	global	_lib_named
_lib_named:
       ds      3

psect	strings,class=ENTRY,delta=2,reloc=256
global __pstrings
__pstrings:
	global	stringdir,stringtab,__stringbase
;	String table - string pointers are 2 bytes each
stringtab:
stringdir:
	movwf	pc
__stringbase:
	global	_main_table
_main_table:
	retlw	3
	retlw	5
	retlw	7
	retlw	11
	global	_rom_value
_rom_value:
	retlw	36
	retlw	156
	retlw	233
	retlw	60
	global	_lib_text
_lib_text:
	retlw	109
	retlw	111
	retlw	100
	retlw	117
	retlw	108
	retlw	101
	retlw	0
STR_4:
	retlw	104	;'h'
	retlw	101	;'e'
	retlw	108	;'l'
	retlw	108	;'l'
	retlw	111	;'o'
	retlw	0
STR_2:
	retlw	110	;'n'
	retlw	97	;'a'
	retlw	109	;'m'
	retlw	101	;'e'
	retlw	100	;'d'
	retlw	0
STR_1:
	retlw	77	;'M'
	retlw	80	;'P'
	retlw	0
STR_3:
	retlw	71	;'G'
	retlw	0
STR_5:
	retlw	65	;'A'
	retlw	66	;'B'
	retlw	0
STR_6:
	retlw	120	;'x'
	retlw	121	;'y'
	retlw	0
	FNCALL	_main,_lib_length
	FNCALL	_main,_lib_pick
	FNCALL	_main,_lib_given
	FNCALL	_main,_lib_member
	FNCALL	_main,_lib_back
	FNCALL	_lib_back,_main_keep
	FNCALL	_lib_back,_main_give
	FNROOT	_main
psect	cstackBANK2,class=BANK2,space=1
global __pcstackBANK2
__pcstackBANK2:
	global	??_lib_member
??_lib_member: ;@ 0x0
	global	??_lib_pick
??_lib_pick: ;@ 0x0
	global	?_main_give
?_main_give: ;@ 0x0
	global	?_main_keep
?_main_keep: ;@ 0x0
	global	??_lib_given
??_lib_given: ;@ 0x0
	global	_lib_length$629
_lib_length$629:	; 2 bytes @ 0x0
	global	main_keep@s
main_keep@s:	; 2 bytes @ 0x0
	ds	2
	global	?_lib_pick
?_lib_pick: ;@ 0x2
	global	?_lib_length
?_lib_length: ;@ 0x2
	global	lib_pick@i
lib_pick@i:	; 1 bytes @ 0x2
	global	lib_member@s
lib_member@s:	; 2 bytes @ 0x2
	global	_lib_back$630
_lib_back$630:	; 2 bytes @ 0x2
	global	lib_length@s
lib_length@s:	; 2 bytes @ 0x2
	ds	1
	global	?_lib_given
?_lib_given: ;@ 0x3
	ds	1
	global	?_lib_member
?_lib_member: ;@ 0x4
	global	?_lib_back
?_lib_back: ;@ 0x4
	global	lib_member@n
lib_member@n:	; 1 bytes @ 0x4
	ds	1
	global	??_main
??_main: ;@ 0x5
	ds	4
	global	_main$627
_main$627:	; 2 bytes @ 0x9
	ds	2
	global	_main$628
_main$628:	; 2 bytes @ 0xB
	ds	2
;BANK2:	_main->_lib_member
;BANK2:	_main->_lib_back
;BANK2:	_lib_back->_main_keep
;BANK2:	_lib_back->_main_give
;Data sizes: Strings 23, constant 15, data 14, bss 21, persistent 0 stack 0
;Auto spaces:   Size  Autos    Used
; COMMON           2      0       2
; BANK0           16      0      15
; BANK1           16      0      14
; BANK3           16      0       4
; BANK2           16     13       0


;Pointer list with targets:
;main_pointer	PTR const unsigned char  size(2); Largest target is 3
;		 -> STR_1(CODE[3]), 
;rom_pointer	PTR const long  size(2); Largest target is 4
;		 -> _rom_value(CODE[4]), 
;kept	PTR const unsigned char  size(2); Largest target is 7
;		 -> _lib_text(CODE[7]), 
;main_given	PTR const unsigned char  size(2); Largest target is 4
;		 -> STR_5(CODE[3]), _buf(BANK1[4]), 
;main_keep@s	PTR const unsigned char  size(2); Largest target is 7
;		 -> _lib_text(CODE[7]), 
;lib_pick	PTR const unsigned char  size(2); Largest target is 7
;		 -> _lib_text(CODE[7]), STR_6(CODE[3]), 
;lib_pick	PTR const unsigned char  size(2); Largest target is 7
;		 -> _lib_text(CODE[7]), STR_6(CODE[3]), 
;lib_length@s	PTR const unsigned char  size(2); Largest target is 6
;		 -> STR_4(CODE[6]), _buf(BANK1[4]), STR_2(CODE[6]), 
;lib_length@s	PTR const unsigned char  size(2); Largest target is 6
;		 -> STR_4(CODE[6]), _buf(BANK1[4]), STR_2(CODE[6]), 
;lib_member@n	PTR const struct named size(1); Largest target is 3
;		 -> _main_named(BANK1[3]), 
;lib_member@s	PTR const unsigned char  size(2); Largest target is 6
;		 -> STR_2(CODE[6]), 
;main_give	PTR const unsigned char  size(2); Largest target is 2
;		 -> STR_3(CODE[2]), 

;Main: autosize = 4, tempsize = 4, incstack = 0, save=0


;Call graph:                      Base Space Used Autos Args Refs Density
;_main                                                8    0    4   1.00
;                                    5 BANK2    8
;         _lib_length
;           _lib_pick
;          _lib_given
;         _lib_member
;           _lib_back
;  _lib_member                                        4    1    4   1.00
;                                    0 BANK2    5
;  _lib_given                                         3    1    0   0.00
;                                    0 BANK2    4
;  _lib_pick                                          2    2    2   0.50
;                                    0 BANK2    4
;  _lib_back                                          2    1    2   0.50
;                                    2 BANK2    3
;          _main_keep
;          _main_give
;  _lib_length                                        2    2    4   1.00
;                                    0 BANK2    4
;    _main_give                                       0    2    0   0.00
;                                    0 BANK2    2
;    _main_keep                                       0    2    1   0.25
;                                    0 BANK2    2
; Estimated maximum call depth 2
; Address spaces:
;Name               Size   Autos  Total    Cost      Usage
;BITCOMMON            2      0       0       1        0.0%
;BITBANK0            10      0       0       2        0.0%
;BITBANK1            10      0       0       3        0.0%
;BITBANK3            10      0       0       4        0.0%
;BITBANK2            10      0       0       5        0.0%
;COMMON               2      0       2       6      100.0%
;STACK                0      0       0       7        0.0%
;ABS                  0      0       0       8        0.0%
;BANK0               10      0       F       9       93.8%
;BANK1               10      0       E      10       87.5%
;BANK3               10      0       4      11       25.0%
;BANK2               10      D       0      12        0.0%
;CONFIG               1      0       0       0        0.0%
;IDLOC                4      0       0       0        0.0%
;CODE               200      0       0       0        0.0%
;ENTRY              100      0       0       0        0.0%
;CODE                 0      0       0       0        0.0%
;DATA                 0      0       0      13        0.0%
;NULL                 0      0       0       0        0.0%

	global	_main_keep
psect	text10,local,class=CODE,delta=2
global __ptext10
__ptext10:

; *************** function _main_keep *****************
; Defined at:
;		line 17 in file "main_tables.c"
; Parameters:    Size  Location     Type
;  s               2    0[BANK2 ] PTR const unsigned char 
;		 -> _lib_text(7), 
; Auto vars:     Size  Location     Type
;		None
; Return value:  Size  Location     Type
;		None               void
; Registers used:
;		wreg, status,2, status,0
; Data sizes:     COMMON   BANK0   BANK1   BANK3   BANK2
;      Locals:         0       0       0       0       2
;      Temp:     0
;      Total:    2
; Hardware stack used:    1 bytes
; Hardware stack required when called:    1 bytes
; This function calls:
;		Nothing
; This function is called by:
;		_lib_back
; This function uses a non-reentrant model
; 
	global	__size_of_main_keep
	__size_of_main_keep	equ	__end_of_main_keep-entry__main_keep
	opt stack 0
; Regs used in _main_keep: [wreg+status,2+status,0]
psect	jmp_tab,class=ENTRY,delta=2
global __pjmp_tab
__pjmp_tab:
_main_keep:
	global	entry__main_keep
	ljmp	entry__main_keep

psect	text10
entry__main_keep:

	file	"main_tables.c"
	line	17
psect	text10
	line	17
	movf	main_keep@s^040h,w
	bcf	fsr, 6	;FSR6=0, select bank0
	movwf	_kept
	bsf	fsr, 6	;FSR6=1, select bank2
	movf	main_keep@s+1^040h,w
	bcf	fsr, 6	;FSR6=0, select bank0
	movwf	_kept+1
	line	17
l2:
	retlw 0
	opt stack 0
GLOBAL	__end_of_main_keep
	__end_of_main_keep:
; =============== function _main_keep ends ============

	signat	_main_keep,88
	global	_main_give
psect	text11,local,class=CODE,delta=2
global __ptext11
__ptext11:

; *************** function _main_give *****************
; Defined at:
;		line 18 in file "main_tables.c"
; Parameters:    Size  Location     Type
;		None
; Auto vars:     Size  Location     Type
;		None
; Return value:  Size  Location     Type
;                  2    0[BANK2 ] PTR const unsigned char 
; Registers used:
;		wreg, status,2, status,0
; Data sizes:     COMMON   BANK0   BANK1   BANK3   BANK2
;      Locals:         0       0       0       0       2
;      Temp:     0
;      Total:    2
; Hardware stack used:    1 bytes
; Hardware stack required when called:    1 bytes
; This function calls:
;		Nothing
; This function is called by:
;		_lib_back
; This function uses a non-reentrant model
; 
	global	__size_of_main_give
	__size_of_main_give	equ	__end_of_main_give-entry__main_give
	opt stack 0
; Regs used in _main_give: [wreg+status,2+status,0]
psect	jmp_tab
_main_give:
	global	entry__main_give
	ljmp	entry__main_give

psect	text11
entry__main_give:

	line	18
psect	text11
	line	18
	movlw	low(STR_3)
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	?_main_give^040h
	movlw	high(STR_3)|80h
	movwf	?_main_give+1^040h
	line	18
l3:
	retlw 0
	opt stack 0
GLOBAL	__end_of_main_give
	__end_of_main_give:
; =============== function _main_give ends ============

	signat	_main_give,74
	global	_main
psect	maintext,local,class=CODE,delta=2
global __pmaintext
__pmaintext:

; *************** function _main *****************
; Defined at:
;		line 22 in file "main_tables.c"
; Parameters:    Size  Location     Type
;		None
; Auto vars:     Size  Location     Type
;  main$627        2    9[BANK2 ] PTR const unsigned char 
;		 -> _lib_text(7), STR_6(3), 
;  main$628        2   11[BANK2 ] PTR const unsigned char 
;		 -> _lib_text(7), STR_6(3), 
; Return value:  Size  Location     Type
;		None               void
; Registers used:
;		wreg, fsr0l, fsr0h, status,2, status,0, btemp+0, btemp+1, btemp+2, btemp+3, pclath
; Data sizes:     COMMON   BANK0   BANK1   BANK3   BANK2
;      Locals:         0       0       0       0       4
;      Temp:     4
;      Total:    8
; Hardware stack required when called:    2 bytes
; This function calls:
;		_lib_length
;		_lib_pick
;		_lib_given
;		_lib_member
;		_lib_back
; This function is called by:
;		Startup code after reset
; This function uses a non-reentrant model
; 
	global	__size_of_main
	__size_of_main	equ	__end_of_main-_main
	opt stack 2
; Regs used in _main: [wreg-fsr0h+status,2-btemp+3+pclath]
_main:
	line	22
psect	maintext
	line	23
	movlw	low(_rom_value)
	movwf	btemp+0
	fcall	stringtab
	bsf	fsr, 5	;FSR5=1, select bank1
	bcf	fsr, 6	;FSR6=0, select bank1
	movwf	_r1^020h
	incf	btemp+0,f
	movf	btemp+0,w
	fcall	stringtab
	movwf	_r1+1^020h
	incf	btemp+0,f
	movf	btemp+0,w
	fcall	stringtab
	movwf	_r1+2^020h
	incf	btemp+0,w
	fcall	stringtab
	movwf	_r1+3^020h
	line	24
	bcf	fsr, 5	;FSR5=0, select bank0
	movf	_rom_pointer,w
	movwf	btemp+0
	fcall	stringtab
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	(??_main+0+0+0)^040h
	incf	btemp+0,f
	movf	btemp+0,w
	fcall	stringtab
	movwf	(??_main+0+0+1)^040h
	incf	btemp+0,f
	movf	btemp+0,w
	fcall	stringtab
	movwf	(??_main+0+0+2)^040h
	incf	btemp+0,w
	fcall	stringtab
	movwf	(??_main+0+0+3)^040h
	movf	(??_main+0+0)^040h,w
	bsf	fsr, 5	;FSR5=1, select bank3
	movwf	_r2^060h
	bcf	fsr, 5	;FSR5=0, select bank2
	movf	(??_main+0+1)^040h,w
	bsf	fsr, 5	;FSR5=1, select bank3
	movwf	_r2+1^060h
	bcf	fsr, 5	;FSR5=0, select bank2
	movf	(??_main+0+2)^040h,w
	bsf	fsr, 5	;FSR5=1, select bank3
	movwf	_r2+2^060h
	bcf	fsr, 5	;FSR5=0, select bank2
	movf	(??_main+0+3)^040h,w
	bsf	fsr, 5	;FSR5=1, select bank3
	movwf	_r2+3^060h
	line	25
	movlw	low(_lib_text+05h)
	fcall	stringtab
	bcf	fsr, 5	;FSR5=0, select bank2
	movwf	(??_main+0+0)^040h
	movlw	low(STR_4)
	movwf	?_lib_length^040h
	movlw	high(STR_4)|80h
	movwf	?_lib_length+1^040h
	fcall	_lib_length
	movf	(?_lib_length+0)^040h,w
	movwf	(??_main+1+0)^040h
	movf	(??_main+1+0)^040h,w
	addwf	(??_main+0+0)^040h,w
	movwf	_r3
	line	26
	movlw	low(_buf)
	movwf	?_lib_length^040h
	movlw	high(_buf)
	movwf	?_lib_length+1^040h
	fcall	_lib_length
	movf	(?_lib_length+0)^040h,w
	movwf	_r4
	line	27
	movlw	03h
	movwf	?_lib_pick^040h
	fcall	_lib_pick
	movf	(?_lib_pick+0)^040h,w
	movwf	_main$627^040h
	movf	(?_lib_pick+1)^040h,w
	movwf	_main$627+1^040h
	line	27
	clrw
	movwf	?_lib_pick^040h
	fcall	_lib_pick
	movf	(?_lib_pick+0)^040h,w
	movwf	_main$628^040h
	movf	(?_lib_pick+1)^040h,w
	movwf	_main$628+1^040h
	line	27
	movf	_main$628^040h,w
	fcall	stringtab
	movwf	(??_main+0+0)^040h
	movf	_main$627^040h,w
	fcall	stringtab
	addwf	(??_main+0+0)^040h,w
	bcf	fsr, 6	;FSR6=0, select bank0
	movwf	_r5
	line	28
	movlw	low(STR_5)
	movwf	_main_given
	movlw	high(STR_5)|80h
	movwf	_main_given+1
	line	29
	fcall	_lib_given
	movf	(?_lib_given+0)^040h,w
	bcf	fsr, 6	;FSR6=0, select bank0
	movwf	_r6
	line	30
	movlw	low(_main_named)
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	?_lib_member^040h
	fcall	_lib_member
	movf	(?_lib_member+0)^040h,w
	bcf	fsr, 6	;FSR6=0, select bank0
	movwf	_r7
	line	31
	bsf	fsr, 5	;FSR5=1, select bank1
	movf	(_lib_named+2)^020h,w
	addwf	_lib_named^020h,w
	fcall	stringtab
	bcf	fsr, 5	;FSR5=0, select bank0
	movwf	_r8
	line	32
	fcall	_lib_back
	movf	(?_lib_back+0)^040h,w
	bcf	fsr, 6	;FSR6=0, select bank0
	movwf	_r9
	line	33
	movf	_kept,w
	movwf	littemp
	movlw	01h
	addwf	littemp,w
	fcall	stringtab
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	(??_main+0+0)^040h
	bcf	fsr, 6	;FSR6=0, select bank0
	movf	_kept,w
	fcall	stringtab
	bsf	fsr, 6	;FSR6=1, select bank2
	addwf	(??_main+0+0)^040h,w
	bcf	fsr, 6	;FSR6=0, select bank0
	addwf	_r9,f
	line	34
	movlw	low(_buf)
	movwf	_main_given
	movlw	high(_buf)
	movwf	_main_given+1
	line	35
	fcall	_lib_given
	movf	(?_lib_given+0)^040h,w
	bcf	fsr, 6	;FSR6=0, select bank0
	movwf	_r10
	line	36
	bsf	fsr, 5	;FSR5=1, select bank1
	movf	_main_named^020h,w
	bcf	fsr, 5	;FSR5=0, select bank2
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	?_lib_length^040h
	bsf	fsr, 5	;FSR5=1, select bank1
	bcf	fsr, 6	;FSR6=0, select bank1
	movf	_main_named+1^020h,w
	bcf	fsr, 5	;FSR5=0, select bank2
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	?_lib_length+1^040h
	fcall	_lib_length
	movf	(?_lib_length+0)^040h,w
	bcf	fsr, 6	;FSR6=0, select bank0
	movwf	_r11
	line	36
	pagesel	$
l5:
psect	maintext
	line	37
	goto	l5
	line	37
l7:
psect	maintext
	line	37
l4:
	global	start
	ljmp	start
	opt stack 0
GLOBAL	__end_of_main
	__end_of_main:
; =============== function _main ends ============

	signat	_main,88
	global	_lib_length
psect	text13,local,class=CODE,delta=2
global __ptext13
__ptext13:

; *************** function _lib_length *****************
; Defined at:
;		line 14 in file "tables.c"
; Parameters:    Size  Location     Type
;  s               2    2[BANK2 ] PTR const unsigned char 
;		 -> STR_4(6), _buf(4), STR_2(6), 
; Auto vars:     Size  Location     Type
;  n               1    btemp+0  unsigned char 
;  lib_length$6    2    0[BANK2 ] PTR const unsigned char 
;		 -> STR_4(6), _buf(4), STR_2(6), 
; Return value:  Size  Location     Type
;                  1    wreg      unsigned char 
; Registers used:
;		wreg, fsr0l, fsr0h, status,2, status,0
; Data sizes:     COMMON   BANK0   BANK1   BANK3   BANK2
;      Locals:         0       0       0       0       4
;      Temp:     0
;      Total:    4
; Hardware stack used:    1 bytes
; Hardware stack required when called:    1 bytes
; This function calls:
;		Nothing
; This function is called by:
;		_main
; This function uses a non-reentrant model
; 
	global	__size_of_lib_length
	__size_of_lib_length	equ	__end_of_lib_length-entry__lib_length
	opt stack 1
; Regs used in _lib_length: [wreg-fsr0h+status,2+status,0]
psect	jmp_tab
_lib_length:
	global	entry__lib_length
	ljmp	entry__lib_length

psect	text13
entry__lib_length:

	file	"tables.c"
	line	14
psect	text13
	line	15
	clrf	(btemp+0)
	line	16
	goto	l11
	line	16
l10:
psect	text13
	line	17
	incf	(btemp+0),f
	line	17
l11:
psect	text13
	line	16
	bcf	fsr, 5	;FSR5=0, select bank2
	bsf	fsr, 6	;FSR6=1, select bank2
	movf	lib_length@s^040h,w
	movwf	_lib_length$629^040h
	movf	lib_length@s+1^040h,w
	movwf	_lib_length$629+1^040h
	line	16
	incf	lib_length@s^040h,f
	skipnz
	incf	lib_length@s+1^040h,f
	line	16
	movf	_lib_length$629^040h,w
	btfsc	_lib_length$629+1^040h,7
	goto	u60
	movwf	fsr
	movf	indf,w
	goto	u61
u60:
	fcall	stringtab
	pagesel	$
u61:
	xorlw	0
	skipz
	goto	l10
	line	16
l12:
psect	text13
	line	18
	movf	(btemp+0),w
	bcf	fsr, 5	;FSR5=0, select bank2
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	?_lib_length^040h
	line	18
l9:
	retlw 0
	opt stack 0
GLOBAL	__end_of_lib_length
	__end_of_lib_length:
; =============== function _lib_length ends ============

	signat	_lib_length,73
	global	_lib_pick
psect	text14,local,class=CODE,delta=2
global __ptext14
__ptext14:

; *************** function _lib_pick *****************
; Defined at:
;		line 20 in file "tables.c"
; Parameters:    Size  Location     Type
;  i               1    2[BANK2 ] unsigned char 
; Auto vars:     Size  Location     Type
;		None
; Return value:  Size  Location     Type
;                  2    2[BANK2 ] PTR const unsigned char 
; Registers used:
;		wreg, status,2, status,0
; Data sizes:     COMMON   BANK0   BANK1   BANK3   BANK2
;      Locals:         0       0       0       0       2
;      Temp:     2
;      Total:    4
; Hardware stack used:    1 bytes
; Hardware stack required when called:    1 bytes
; This function calls:
;		Nothing
; This function is called by:
;		_main
; This function uses a non-reentrant model
; 
	global	__size_of_lib_pick
	__size_of_lib_pick	equ	__end_of_lib_pick-entry__lib_pick
	opt stack 1
; Regs used in _lib_pick: [wreg+status,2+status,0]
psect	jmp_tab
_lib_pick:
	global	entry__lib_pick
	ljmp	entry__lib_pick

psect	text14
entry__lib_pick:

	line	20
psect	text14
	line	20
	movf	lib_pick@i^040h,f
	skipz
	goto	l400000282
	line	20
	movlw	low(STR_6)
	movwf	?_lib_pick^040h
	movlw	high(STR_6)|80h
	movwf	?_lib_pick+1^040h
	line	20
	goto	l400000283
	line	20
l400000282:
psect	text14
	line	20
	movf	lib_pick@i^040h,w
	movwf	(??_lib_pick+0+0)^040h
	clrf	(??_lib_pick+0+0+1)^040h
	movlw	low(_lib_text)
	addwf	(??_lib_pick+0+0)^040h,f
	skipnc
	incf	(??_lib_pick+0+1)^040h,f
	movlw	high(_lib_text)|80h
	addwf	(??_lib_pick+0+1)^040h,f
	movf	(??_lib_pick+0+0)^040h,w
	movwf	?_lib_pick^040h
	movf	(??_lib_pick+0+1)^040h,w
	movwf	?_lib_pick+1^040h
	line	20
l400000283:
psect	text14
	line	20
l13:
	retlw 0
	opt stack 0
GLOBAL	__end_of_lib_pick
	__end_of_lib_pick:
; =============== function _lib_pick ends ============

	signat	_lib_pick,74
	global	_lib_given
psect	text15,local,class=CODE,delta=2
global __ptext15
__ptext15:

; *************** function _lib_given *****************
; Defined at:
;		line 21 in file "tables.c"
; Parameters:    Size  Location     Type
;		None
; Auto vars:     Size  Location     Type
;		None
; Return value:  Size  Location     Type
;                  1    wreg      unsigned char 
; Registers used:
;		wreg, fsr0l, fsr0h, status,2, status,0
; Data sizes:     COMMON   BANK0   BANK1   BANK3   BANK2
;      Locals:         0       0       0       0       1
;      Temp:     3
;      Total:    4
; Hardware stack used:    1 bytes
; Hardware stack required when called:    1 bytes
; This function calls:
;		Nothing
; This function is called by:
;		_main
; This function uses a non-reentrant model
; 
	global	__size_of_lib_given
	__size_of_lib_given	equ	__end_of_lib_given-entry__lib_given
	opt stack 1
; Regs used in _lib_given: [wreg-fsr0h+status,2+status,0]
psect	jmp_tab
_lib_given:
	global	entry__lib_given
	ljmp	entry__lib_given

psect	text15
entry__lib_given:

	line	21
psect	text15
	line	21
	movf	_main_pointer,w
	movwf	littemp
	movlw	01h
	addwf	littemp,w
	fcall	stringtab
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	(??_lib_given+0+0)^040h
	movlw	low(_main_table+02h)
	fcall	stringtab
	movwf	(??_lib_given+1+0)^040h
	bcf	fsr, 6	;FSR6=0, select bank0
	movf	_main_given,w
	movwf	littemp
	movlw	01h
	addwf	littemp,w
	pagesel	$
	btfsc	_main_given+1,7
	goto	u70
	movwf	fsr
	movf	indf,w
	goto	u71
u70:
	fcall	stringtab
	pagesel	$
u71:
	bcf	fsr, 5	;FSR5=0, select bank2
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	(??_lib_given+2+0)^040h
	bcf	fsr, 6	;FSR6=0, select bank0
	movf	_main_given,w
	btfsc	_main_given+1,7
	goto	u80
	movwf	fsr
	movf	indf,w
	goto	u81
u80:
	fcall	stringtab
	pagesel	$
u81:
	bcf	fsr, 5	;FSR5=0, select bank2
	bsf	fsr, 6	;FSR6=1, select bank2
	addwf	(??_lib_given+2+0)^040h,w
	addwf	(??_lib_given+1+0)^040h,w
	addwf	(??_lib_given+0+0)^040h,w
	movwf	?_lib_given^040h
	line	21
l14:
	retlw 0
	opt stack 0
GLOBAL	__end_of_lib_given
	__end_of_lib_given:
; =============== function _lib_given ends ============

	signat	_lib_given,73
	global	_lib_member
psect	text16,local,class=CODE,delta=2
global __ptext16
__ptext16:

; *************** function _lib_member *****************
; Defined at:
;		line 23 in file "tables.c"
; Parameters:    Size  Location     Type
;  n               1    4[BANK2 ] PTR const struct named
;		 -> _main_named(3), 
; Auto vars:     Size  Location     Type
;  s               2    2[BANK2 ] PTR const unsigned char 
;		 -> STR_2(6), 
; Return value:  Size  Location     Type
;                  1    wreg      unsigned char 
; Registers used:
;		wreg, fsr0l, fsr0h, status,2, status,0
; Data sizes:     COMMON   BANK0   BANK1   BANK3   BANK2
;      Locals:         0       0       0       0       3
;      Temp:     2
;      Total:    5
; Hardware stack used:    1 bytes
; Hardware stack required when called:    1 bytes
; This function calls:
;		Nothing
; This function is called by:
;		_main
; This function uses a non-reentrant model
; 
	global	__size_of_lib_member
	__size_of_lib_member	equ	__end_of_lib_member-entry__lib_member
	opt stack 1
; Regs used in _lib_member: [wreg-fsr0h+status,2+status,0]
psect	jmp_tab
_lib_member:
	global	entry__lib_member
	ljmp	entry__lib_member

psect	text16
entry__lib_member:

	line	23
psect	text16
	line	24
	movf	lib_member@n^040h,w
	movwf	fsr
	movf	indf,w
	bcf	fsr, 5	;FSR5=0, select bank2
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	(??_lib_member+0+0+0)^040h
	movf	lib_member@n^040h,w
	movwf	fsr
	incf	fsr,f
	movf	indf,w
	bcf	fsr, 5	;FSR5=0, select bank2
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	(??_lib_member+0+0+1)^040h
	movf	(??_lib_member+0+0)^040h,w
	movwf	lib_member@s^040h
	movf	(??_lib_member+0+1)^040h,w
	movwf	lib_member@s+1^040h
	line	25
	movlw	02h
	addwf	lib_member@n^040h,w
	movwf	fsr
	movf	indf,w
	bcf	fsr, 5	;FSR5=0, select bank2
	bsf	fsr, 6	;FSR6=1, select bank2
	addwf	lib_member@s^040h,w
	fcall	stringtab
	movwf	?_lib_member^040h
	line	25
	pagesel	$
l15:
	retlw 0
	opt stack 0
GLOBAL	__end_of_lib_member
	__end_of_lib_member:
; =============== function _lib_member ends ============

	signat	_lib_member,73
	global	_lib_back
psect	text17,local,class=CODE,delta=2
global __ptext17
__ptext17:

; *************** function _lib_back *****************
; Defined at:
;		line 28 in file "tables.c"
; Parameters:    Size  Location     Type
;		None
; Auto vars:     Size  Location     Type
;  lib_back$630    2    2[BANK2 ] PTR const unsigned char 
;		 -> STR_3(2), 
; Return value:  Size  Location     Type
;                  1    wreg      unsigned char 
; Registers used:
;		wreg, fsr0l, fsr0h, status,2, status,0, btemp+0, btemp+1, btemp+2, btemp+3, pclath
; Data sizes:     COMMON   BANK0   BANK1   BANK3   BANK2
;      Locals:         0       0       0       0       3
;      Temp:     0
;      Total:    3
; Hardware stack used:    1 bytes
; Hardware stack required when called:    2 bytes
; This function calls:
;		_main_keep
;		_main_give
; This function is called by:
;		_main
; This function uses a non-reentrant model
; 
	global	__size_of_lib_back
	__size_of_lib_back	equ	__end_of_lib_back-entry__lib_back
	opt stack 1
; Regs used in _lib_back: [wreg-fsr0h+status,2-btemp+3+pclath]
psect	jmp_tab
_lib_back:
	global	entry__lib_back
	ljmp	entry__lib_back

psect	text17
entry__lib_back:

	line	28
psect	text17
	line	29
	movlw	low(_lib_text+01h)
	bsf	fsr, 6	;FSR6=1, select bank2
	movwf	?_main_keep^040h
	movlw	high(_lib_text+01h)|80h
	movwf	?_main_keep+1^040h
	fcall	_main_keep
	line	30
	fcall	_main_give
	movf	(?_main_give+0)^040h,w
	movwf	_lib_back$630^040h
	movf	(?_main_give+1)^040h,w
	movwf	_lib_back$630+1^040h
	line	30
	movf	_lib_back$630^040h,w
	fcall	stringtab
	movwf	?_lib_back^040h
	line	30
	pagesel	$
l16:
	retlw 0
	opt stack 0
GLOBAL	__end_of_lib_back
	__end_of_lib_back:
; =============== function _lib_back ends ============

	signat	_lib_back,73
psect cinit,class=ENTRY,delta=2
global start_initialization
start_initialization:
psect clrtext,class=ENTRY,delta=2
global clear_ram
clear_ram:
	clrwdt
	movwf	btemp-1
clrloop:
	clrf	indf
	incf	fsr,f
	movf	fsr,w
	xorwf	btemp-1,w
	andlw	1Fh
	btfss	status,2
	goto	clrloop
	retlw	0
; Clear objects allocated to bssBANK0
psect cinit,class=ENTRY,delta=2
	movlw	__pbssBANK0&07Fh
	movwf	fsr
	movlw	((__pbssBANK0)+0Bh)&07Fh
	fcall	clear_ram
; Clear objects allocated to bssBANK1
psect cinit,class=ENTRY,delta=2
	movlw	__pbssBANK1&07Fh
	movwf	fsr
	movlw	((__pbssBANK1)+04h)&07Fh
	fcall	clear_ram
; Clear objects allocated to bssBANK3
psect cinit,class=ENTRY,delta=2
	movlw	__pbssBANK3&07Fh
	movwf	fsr
	movlw	((__pbssBANK3)+04h)&07Fh
	fcall	clear_ram
; Clear objects allocated to bssCOMMON
psect cinit,class=ENTRY,delta=2
	clrf	((__pbssCOMMON)+0)&01Fh
	clrf	((__pbssCOMMON)+1)&01Fh
; Initialize objects allocated to dataBANK1
	global __pidataBANK1
psect cinit,class=ENTRY,delta=2
	bsf	fsr, 5	;FSR5=1, select bank1
	bcf	fsr, 6	;FSR6=0, select bank1
	fcall	__pidataBANK1+0		;fetch initializer
	movwf	__pdataBANK1+0&01fh
	fcall	__pidataBANK1+1		;fetch initializer
	movwf	__pdataBANK1+1&01fh
	fcall	__pidataBANK1+2		;fetch initializer
	movwf	__pdataBANK1+2&01fh
	fcall	__pidataBANK1+3		;fetch initializer
	movwf	__pdataBANK1+3&01fh
	fcall	__pidataBANK1+4		;fetch initializer
	movwf	__pdataBANK1+4&01fh
	fcall	__pidataBANK1+5		;fetch initializer
	movwf	__pdataBANK1+5&01fh
	fcall	__pidataBANK1+6		;fetch initializer
	movwf	__pdataBANK1+6&01fh
	fcall	__pidataBANK1+7		;fetch initializer
	movwf	__pdataBANK1+7&01fh
	fcall	__pidataBANK1+8		;fetch initializer
	movwf	__pdataBANK1+8&01fh
	fcall	__pidataBANK1+9		;fetch initializer
	movwf	__pdataBANK1+9&01fh
; Initialize objects allocated to dataBANK0
	global __pidataBANK0
psect cinit,class=ENTRY,delta=2
	bcf	fsr, 5	;FSR5=0, select bank0
	fcall	__pidataBANK0+0		;fetch initializer
	movwf	__pdataBANK0+0&01fh
	fcall	__pidataBANK0+1		;fetch initializer
	movwf	__pdataBANK0+1&01fh
	fcall	__pidataBANK0+2		;fetch initializer
	movwf	__pdataBANK0+2&01fh
	fcall	__pidataBANK0+3		;fetch initializer
	movwf	__pdataBANK0+3&01fh
psect cinit,class=ENTRY,delta=2
global end_of_initialization
;End of C runtime variable initationation code

end_of_initialization:
clrf fsr
ljmp _main	;jump to C main() function
	global	btemp
	btemp set 0Ch

	DABS	1,10,6	;btemp
	global	wtemp0
	wtemp0 set btemp
	global	wtemp1
	wtemp1 set btemp+2
	global	ttemp0
	ttemp0 set btemp
	global	ltemp0
	ltemp0 set btemp
	global	littemp
	littemp set btemp-2
	global	fpbase
fpbase equ 0
	file ""
	line	0
	end
