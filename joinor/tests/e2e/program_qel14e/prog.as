; A QEL14E program: an interrupt routine at word 4, code on two pages, variables in
; banks 0 and 5 (selected with movlb) and a retlw table reached with brw.
	processor	Q14EA
	global	_main,_isr,_far,_table,_count,_flags,start_initialization

	psect	intentry,class=CODE,delta=2
	fcall	_isr
	retfie

	psect	cinit,class=CODE,delta=2
start_initialization:
	banksel	_count
	clrf	(_count)&07Fh

	psect	maintext,class=CODE,delta=2
_main:
	banksel	_flags
	movwf	(_flags)&07Fh
	movlw	1
	fcall	_lookup
	fcall	_far
	ljmp	_main

	psect	text,class=CODE,delta=2
_lookup:
	brw
_table:
	retlw	10
	retlw	20
_isr:
	banksel	_count
	incf	(_count)&07Fh,f
	return

	psect	filler,class=CODE,delta=2
	ds	07F0h

	psect	fartext,class=CODE,delta=2
_far:
	movlw	7
	return

	psect	bss,class=BANK0,space=1
_count:	ds	1
	psect	bssBANK5,class=BANK5,space=1
_flags:	ds	2
	end
