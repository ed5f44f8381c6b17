; One-word psects (delta 2) for the -P forms, a psect with a 100h-word boundary, a
; psect chained to text with "with=" and an absolute psect.
	processor	Q14A
	global	_init,_more,_vec,_late,_aligned,_low,_back,_first,_second,_aslink,_tab,_helper,_hw,_f
	psect	init,class=CODE,delta=2
_init:	nop
	psect	more,class=CODE,delta=2
_more:	nop
	nop
	psect	vec,class=CODE,delta=2
_vec:	nop
	psect	late,class=CODE,delta=2
_late:	nop
	psect	aligned,class=CODE,delta=2
_aligned:	nop
	psect	low,class=CODE,delta=2
_low:	nop
	psect	back,class=CODE,delta=2
_back:	nop
	nop
	psect	first,class=CODE,delta=2
_first:	nop
	psect	second,class=CODE,delta=2
_second:	nop
	nop
	psect	aslink,class=CODE,delta=2
_aslink:	nop
	psect	tab,class=CODE,delta=2,reloc=100h
_tab:	retlw	1
	psect	text,class=CODE,delta=2,size=800h
_f:	movlw	1
	return
	psect	helper,class=CODE,delta=2,with=text
_helper:	return
	psect	hw,abs,ovrld,class=CODE,delta=2
	ds	7F0h
_hw:	nop
	end	_init
