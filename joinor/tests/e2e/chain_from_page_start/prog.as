; A QEL14 program of two page groups that fill the two pages: one lead psect on a 256-word
; boundary whose chain fits its page only when the lead starts the page (laid from the
; top, the lead's boundary leaves the chain too little room on either side of it). The
; code runs through both groups (a long jump from each psect to the next, each adding its
; number to _count).
	processor	Q14A
	global	_main,_count,start_initialization
STATUS	equ	3

	psect	cinit,class=CODE,delta=2
start_initialization:
	banksel	_count
	clrf	_count
	ljmp	_main

	psect	maintext,class=CODE,delta=2,size=0800h
_main:
	movlw	3
	banksel	_count
	addwf	_count,f
	ljmp	_table_code
	ds	07C0h-6

	psect	strings,class=CODE,delta=2,reloc=256,size=0800h
_table_code:
	movlw	5
	banksel	_count
	addwf	_count,f
	ljmp	_chained
	ds	0111h-6

	psect	text1,class=CODE,delta=2,with=strings
_chained:
	movlw	7
	banksel	_count
	addwf	_count,f
_done:
	goto	_done
	ds	06CCh-5

	psect	bss,class=BANK0,space=1
_count:
	ds	1
