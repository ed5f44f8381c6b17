	processor	Q14B
	global	_user,_private
	psect	text,class=CODE,delta=2
_user:	fcall	_private
	return
