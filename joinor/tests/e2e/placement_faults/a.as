	processor	Q14A
	global	_a,_missing1,_missing2
	psect	one,class=CODE,delta=2
_a:	fcall	_missing1
	fcall	_missing2
	psect	two,class=CODE,delta=2
	nop
	nop
	psect	big,class=CODE,delta=2
	ds	20h
	psect	limited,class=CODE,delta=2,size=4
	ds	6
	psect	fixed,abs,class=CODE,delta=2
	nop
	end
