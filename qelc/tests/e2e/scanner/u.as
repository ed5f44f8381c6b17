	processor	Q14A
	global	_unused
	psect	text,class=CODE,delta=2
_unused:
	return
	end
