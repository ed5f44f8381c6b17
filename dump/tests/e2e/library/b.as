	processor	Q14B
	global	_b
	psect	text,class=CODE,delta=2
_b:	retlw	42
