	processor	Q14A
	global	_main,_count
	psect	text,class=CODE,delta=2
_main:	movlw	3
	movwf	_count
	retlw	0
	psect	bss,class=BANK0,space=1
_count:	ds	6
