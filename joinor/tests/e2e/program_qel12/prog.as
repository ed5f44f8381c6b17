; A QEL12 program: start-up code on page 0, the program on page 1 (a large psect fills
; page 0), variables in banks 0 and 1 (FSR bits 5 and 6 select the bank), and a retlw
; table reached by a computed jump.
	processor	Q12A
	global	_main,_far,_table,_count,_flags,start_initialization
PCL	equ	2
FSR	equ	4

	psect	cinit,class=ENTRY,delta=2
start_initialization:
	banksel	_count
	clrf	(_count)&1Fh
	psect	clrtext,class=ENTRY,delta=2
	ljmp	_main

	psect	maintext,class=CODE,delta=2
_main:
	banksel	_flags
	movwf	(_flags)&1Fh
	movlw	1
	fcall	_lookup
	fcall	_far
	ljmp	_main

	psect	strings12,class=ENTRY,delta=2
_lookup:
	addwf	PCL,f
_table:
	retlw	10
	retlw	20

	psect	filler,class=CODE,delta=2
	ds	01F7h

	psect	fartext,class=CODE,delta=2
_far:
	movlw	7
	retlw	0

	psect	config,class=CONFIG,delta=2
	db	0Ah

	psect	bss,class=BANK0,space=1
_count:	ds	1
	psect	bssBANK1,class=BANK1,space=1
_flags:	ds	2
	end
