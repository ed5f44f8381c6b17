	processor	Q14B
	global	_late,_extra
	psect	text,class=CODE,delta=2
_late:	fcall	_extra
	return
