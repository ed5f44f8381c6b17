; A value wider than the word, and dw without a value, are reported at their lines.
	processor	Q14A
	psect	config,class=CONFIG,delta=2
	dw	4000h
	dw
	psect	data,class=BANK0,space=1
	dw	10000h
