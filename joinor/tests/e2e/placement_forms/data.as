; Data: a bit psect (sizes count bits), an overlaid psect (as large as its largest
; part) and a psect placed in a class by -P.
	processor	Q14A
	global	_flag1,_flag2,_ov,_pd
	psect	bits,class=BANK0,bit,space=1
_flag1:	ds	1
_flag2:	ds	3
	psect	ov,ovrld,class=BANK0,space=1
_ov:	ds	4
	psect	pdata,class=BANK1,space=1
_pd:	ds	3
	end
