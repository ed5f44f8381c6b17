; What the code generator writes: call-graph records without a stack configuration.
	processor	Q14A
	global	_main,_f
	fncall	_main,_f
	fnroot	_main
	psect	text,class=CODE,delta=2
_main:
_f:	return
	end	_main
