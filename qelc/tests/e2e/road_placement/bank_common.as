; Fills the general-purpose RAM of Q12B's one bank and the common memory that the driver
; makes from its top (the chip has no COMMON range of its own).
	processor	Q12B
	global	_main,_bankvars,_commonvars,start_initialization
	psect	bssBANK0,class=BANK0,space=1
_bankvars:
	ds	BANK_BYTES
	psect	common,class=COMMON,space=1
_commonvars:
	ds	4
	psect	maintext,class=CODE,delta=2
_main:
	movlw	1
	movwf	_bankvars
	movwf	_commonvars
	goto	_main
	psect	init,class=ENTRY,delta=2
start_initialization:
	ljmp	_main
	end
