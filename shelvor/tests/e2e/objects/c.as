	processor	Q14B
	global	_c
	psect	text,class=CODE,delta=2
_c:	retlw	0
