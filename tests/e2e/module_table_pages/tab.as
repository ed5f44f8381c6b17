	psect	mytab,class=CODE,delta=2
	global	_asmtab
_asmtab:
	retlw	5
	retlw	7
