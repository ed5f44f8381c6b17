; Errors are reported with file and line, and no object is left behind.
	processor	Q14A
	psect	text,class=CODE,delta=2
start:	movlw	1
start:	movlw	2
	frobnicate	1
	movlw	undefined_here
	movlw	(3+
	movlw	0x100
	addlw	2,3
	psect	text,class=DATA,delta=2
	psect	text,bogus
	equ	5
x	equ	1
x	equ	2
	ds	forward_unknown
	psect	bits,class=BANK0,bit,space=1
	movlw	1
	endm
m	macro
	nop
