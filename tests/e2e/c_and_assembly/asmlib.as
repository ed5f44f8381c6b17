; Routines in assembly for C, under the documented names: twice(x) and add3(a, b), and
; callc(x), which calls the C function cfunc(x) and returns its result plus BIAS. The
; arguments lie in the parameter area ?_<name>, a byte result comes back in W, a wider
; one in the parameter area. Preprocessed (qelc -P) for BIAS.
#include "bias.h"
	global	_twice, ?_twice, _add3, ?_add3, _callc, ?_callc
	global	_cfunc, ?_cfunc
	psect	asmdata,class=COMMON,space=1
?_twice:
	ds	1
?_add3:
	ds	3
?_callc:
	ds	1
	psect	asmtext,class=CODE,delta=2
_twice:
	movf	?_twice,w
	addwf	?_twice,w
	return
_add3:
	movf	?_add3+2,w
	addwf	?_add3,f
	btfsc	3,0
	incf	?_add3+1,f
	return
_callc:
	movf	?_callc,w
	banksel	?_cfunc
	movwf	?_cfunc&07fh
	fcall	_cfunc
	addlw	BIAS
	return
