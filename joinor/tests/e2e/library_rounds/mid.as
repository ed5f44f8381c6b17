	processor	Q14B
	global	_mid,_deep
	psect	text,class=CODE,delta=2
_mid:	fcall	_deep
	return
