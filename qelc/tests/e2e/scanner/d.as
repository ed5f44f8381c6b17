	processor	Q14A
	global	_deep
	psect	text,class=CODE,delta=2
_deep:
	return
	end
