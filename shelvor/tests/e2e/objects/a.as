	processor	Q14B
	global	_a,_b
	psect	text,class=CODE,delta=2
_a:	fcall	_b
	return
