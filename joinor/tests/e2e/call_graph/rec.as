; A recursion: _r calls _s, which calls _r again.
	processor	Q14A
	global	_r,_s
	fnconf	cstack,??,?
	fnsize	_r,2,1
	fnsize	_s,1,0
	fncall	_r,_s
	fncall	_s,_r
	fnroot	_r
	psect	cstack,class=BANK0,space=1
	psect	text,class=CODE,delta=2
_r:
_s:	return
	end
