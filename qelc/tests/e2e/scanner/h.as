	processor	Q14A
	global	_helper,_deep
	psect	text,class=CODE,delta=2
_helper:
	fcall	_deep
	return
	end
