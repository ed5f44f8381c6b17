#define TWO 2
	psect	x,class=CODE,delta=2
	retlw	TWO
	bogus	1
