; An assembly routine that calls two C functions, and says so to the linker and the
; code generator with one FNCALL line each: both(x) stores one(x) + two(x) in total.
	global	_both, ?_both, _one, ?_one, _two, ?_two, _total
	FNCALL	_both,_one
	FNCALL	_both,_two
	psect	bothdata,class=COMMON,space=1
?_both:
	ds	1
	psect	bothtext,class=CODE,delta=2
_both:
	movf	?_both,w
	banksel	?_one
	movwf	?_one&07fh
	fcall	_one
	banksel	_total
	movwf	_total&07fh
	movf	?_both,w
	banksel	?_two
	movwf	?_two&07fh
	fcall	_two
	banksel	_total
	addwf	_total&07fh,f
	return
