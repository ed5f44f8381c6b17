; A table of bytes for C, which reads it as tab[]: a retlw list under the name _tab.
	global	_tab
	psect	usertab,class=CODE,delta=2
_tab:
	retlw	11h
	retlw	22h
	retlw	33h
	retlw	44h
