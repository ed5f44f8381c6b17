; The routines of asmlib.as for QEL12, under the same names: twice(x), add3(a, b) and
; callc(x), which calls the C function cfunc(x) and returns its result plus BIAS. QEL12
; returns only with retlw, so every result, a byte too, comes back in the parameter
; area ?_<name>, and a call reaches only the first 256 words of a page: the entries lie
; in a psect of class ENTRY. Preprocessed (qelc -P) for BIAS and the chip's banks.
#include "bias.h"
	global	_twice, ?_twice, _add3, ?_add3, _callc, ?_callc
	global	_cfunc, ?_cfunc
#if _BANKCOUNT_ > 1
	psect	asmdata,class=BANK0,space=1
#else
	psect	asmdata,class=COMMON,space=1
#endif
?_twice:
	ds	1
?_add3:
	ds	3
?_callc:
	ds	1
	psect	asmtext,class=ENTRY,delta=2
_twice:
	banksel	?_twice
	movf	?_twice&01fh,w
	addwf	?_twice&01fh,f
	retlw	0
_add3:
	banksel	?_add3
	movf	(?_add3+2)&01fh,w
	addwf	?_add3&01fh,f
	btfsc	3,0
	incf	(?_add3+1)&01fh,f
	retlw	0
_callc:
	banksel	?_callc
	movf	?_callc&01fh,w
	banksel	?_cfunc
	movwf	?_cfunc&01fh
	fcall	_cfunc
	banksel	?_cfunc
	movf	?_cfunc&01fh,w
	banksel	?_callc
	movwf	?_callc&01fh
	movlw	BIAS
	addwf	?_callc&01fh,f
	retlw	0
