; dw: one program word per value in a word psect (14 bits), two bytes per value
; elsewhere; expressions and symbols as values.
	processor	Q14A
	psect	config,class=CONFIG,delta=2
	dw	3F32h
	psect	idloc,class=IDLOC,delta=2
	dw	1,2,0Ah,(12AFh>>0)&0Fh
	psect	text,class=CODE,delta=2
table:	dw	3FFFh,-1,table
	psect	data,class=BANK0,space=1
	dw	1234h,0FFFFh
