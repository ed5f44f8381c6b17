; Routines at fixed addresses. 0x100: hits++; 0x200: x + 0x100; 0x240: a + 2 * b, a
; byte result in W (on QEL12, which returns with retlw, in the parameter area); 0x280:
; x + 0x10000 of a long; 0x2C0: x + 0x200. Each psect <name>_text goes where <name>_absaddr says.
#ifdef _QEL12
#define RETURN retlw 0
#define MASK 01fh
#else
#define RETURN return
#define MASK 07fh
#endif
	global	_hits, ?at_0200h, ?at_0240h, ?at_0280h, ?at_02C0h
; (on QEL12 in bank 3: the C programs' globals and frames fill its small first banks)
#ifdef _QEL12
	psect	romargs,class=BANK3,space=1
#else
	psect	romargs,class=BANK0,space=1
#endif
?at_0200h:
	ds	2
?at_0240h:
	ds	2
?at_0280h:
	ds	4
?at_02C0h:
	ds	2
	global	bump_absaddr
bump_absaddr	equ	0x100
	psect	bump_text,class=CODE,delta=2
	banksel	_hits
	incf	_hits,f
	RETURN
	global	high_absaddr
high_absaddr	equ	0x200
	psect	high_text,class=CODE,delta=2
	banksel	?at_0200h
	incf	(?at_0200h+1)&MASK,f
	RETURN
	global	sum_absaddr
sum_absaddr	equ	0x240
	psect	sum_text,class=CODE,delta=2
	banksel	?at_0240h
	movf	(?at_0240h+1)&MASK,w
	addwf	(?at_0240h+1)&MASK,w
	addwf	(?at_0240h)&MASK,w
#ifdef _QEL12
	movwf	(?at_0240h)&MASK
#endif
	RETURN
	global	wide_absaddr
wide_absaddr	equ	0x280
	psect	wide_text,class=CODE,delta=2
	banksel	?at_0280h
	incf	(?at_0280h+2)&MASK,f
	RETURN
	global	twohigher_absaddr
twohigher_absaddr	equ	0x2C0
	psect	twohigher_text,class=CODE,delta=2
	banksel	?at_02C0h
	incf	(?at_02C0h+1)&MASK,f
	incf	(?at_02C0h+1)&MASK,f
	RETURN
