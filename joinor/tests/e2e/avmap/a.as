	processor	Q14A
	global	_main,_count,_tab
	psect	text,class=CODE,delta=2
_main:	return
	psect	strings,class=CODE,delta=2
_tab:	retlw	1
	psect	bss,class=BANK0,space=1
_count:	ds	1
ten	equ	10
	end	_main
