	processor	Q14B
	global	_b,_count
	psect	text,class=CODE,delta=2
_b:	incf	_count,f
	retlw	42
	psect	bss,class=BANK0,space=1
_count:	ds	1
