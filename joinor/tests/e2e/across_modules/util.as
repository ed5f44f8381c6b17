	processor	Q14B
	global	_helper,_table,_counter,_limit
	psect	text,class=CODE,delta=2
_helper:	incf	_counter,f
	return
	psect	strings,class=CODE,delta=2
_table:	retlw	1
	retlw	2
	psect	bss,class=BANK0,space=1
flags:	ds	1
_limit	equ	20
spare	equ	7
