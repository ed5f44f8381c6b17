	processor	Q14B
	global	_dup,_same,_nowhere
	psect	text,class=CODE,delta=2
	nop
_dup:	goto	_nowhere
_same	equ	5
