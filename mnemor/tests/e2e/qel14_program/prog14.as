; A small QEL14 program in the code generator's dialect.
	processor	Q14A
clrc	macro
	bcf	3,0
	endm
skipnz	macro
	btfsc	3,2
	endm
indf	equ	0
pc	equ	2
status	equ	3
fsr	equ	4
pclath	equ	10
	global	_main,_helper,_table,_count,_ext_func,_ext_var

	psect	maintext,local,class=CODE,delta=2
	global	__pmaintext
__pmaintext:
	opt stack 6
; Regs used in _main: [wreg+status,2+status,0]
_main:
	file	"main.c"
	line	12
	banksel	_count
	clrf	(_count)&07Fh
	movlw	low(_table)
	movwf	fsr
	fcall	_helper
	fcall	_ext_func
	bsf	status,5	;RP0=1, select bank1
	movwf	(_flags)^080h
	bcf	status,5
	movf	_ext_var,w
	clrc
	skipnz
	ljmp	_main
	ljmp	far_label
GLOBAL	__end_of_main
	__end_of_main:
	__size_of_main	equ	__end_of_main-_main
	signat	_main,88

	psect	text1,local,class=CODE,delta=2
_helper:
	line	20
	addwf	indf,f
	incf	fsr
	return
	signat	_helper,4217

	psect	strings,class=CODE,delta=2,reloc=256
_table:
	retlw	low(_table+3)
	retlw	high(_table)
	retlw	'A'
	retlw	0

	psect	bss,class=BANK0,space=1
_count:	ds	1
	psect	bank1,class=BANK1,space=1
_flags:	ds	2

	psect	page1,abs,class=CODE,delta=2
	ds	0800h
far_label:
	movlw	__size_of_main
	ljmp	0
	FNCALL	_main,_helper
	FNCALL	_main,_ext_func
	FNROOT	_main
	DABS	1,0x70,2	;btemp
	end	_main
