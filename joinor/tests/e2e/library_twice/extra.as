	processor	Q14B
	global	_extra
	psect	text,class=CODE,delta=2
_extra:	retlw	1
	retlw	2
