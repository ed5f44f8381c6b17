; A text that is no number is reported at its line.
	processor	Q14A
	psect	data,class=BANK0,space=1
	fcf	1.5x
