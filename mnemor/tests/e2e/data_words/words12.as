; On the 12-bit family a program word holds 12 bits.
	processor	Q12A
	psect	config,class=CONFIG,delta=2
	dw	0FF2h
