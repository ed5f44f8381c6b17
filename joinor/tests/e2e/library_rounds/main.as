	processor	Q14B
	global	_main,_mid
	psect	text,class=CODE,delta=2
_main:	fcall	_mid
	goto	_main
