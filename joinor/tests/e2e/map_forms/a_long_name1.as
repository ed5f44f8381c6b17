; A module whose file name is 16 characters long; a common block; a reserved range of
; the data space (DABS) taken out of the bank classes.
	processor	Q14A
	global	_main,_count,_buf,_tab
	psect	text,class=CODE,delta=2
_main:	movlw	_buf
	return
	psect	strings,class=CODE,delta=2
_tab:	retlw	1
	psect	bss,class=BANK0,space=1
_count:	ds	2
	DABS	1,30h,4
	end	_main
