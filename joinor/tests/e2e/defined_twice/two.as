	processor	Q14B
	global	_dup,_same,_absent,_nowhere
	psect	text,class=CODE,delta=2
_dup:	call	_absent
	goto	_nowhere
_same	equ	5
