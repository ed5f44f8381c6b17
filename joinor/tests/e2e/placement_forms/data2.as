	processor	Q14A
	global	_flag3,_ov2
	psect	bits,class=BANK0,bit,space=1
_flag3:	ds	3
	psect	ov,ovrld,class=BANK0,space=1
_ov2:	ds	6
	end
