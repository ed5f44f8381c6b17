	processor	Q14B
	global	_main,_counter,_helper,_table
	psect	text,class=CODE,delta=2
_main:	fcall	_helper
	movf	_counter,w
	movlw	low(_table)
wait:	goto	wait
	psect	bss,class=BANK0,space=1
_counter:	ds	1
temp:	ds	2
