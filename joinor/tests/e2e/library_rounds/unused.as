	processor	Q14B
	global	_unused,_nothere
	psect	text,class=CODE,delta=2
_unused:	goto	_nothere
