	processor	Q14B
	global	_deep
	psect	text,class=CODE,delta=2
_deep:	retlw	7
