; A QEL12 program: entry jump table, a retlw string table, FSR banking.
	processor	Q12A
skipz	macro
	btfss	3,2
	endm
indf	equ	0
status	equ	3
fsr	equ	4
	global	_main,_putc,_msg,entry__putc
	psect	jmp_tab,class=ENTRY,delta=2
	global	entry__putc
	ljmp	entry__putc

	psect	text0,local,class=CODE,delta=2
_main
	clrw
	tris	6
	option
	bcf	fsr, 5	;FSR5=0, select bank0
	movlw	_msg&0FFh
	movwf	fsr
loop:	movf	indf,w
	skipz
	fcall	_putc
	incf	fsr,f
	nop2
	goto	loop
	retlw	0

entry__putc:
_putc
	banksel	_buffer
	movwf	_buffer&01fh
	retlw	0

	psect	strings12,class=ENTRY,delta=2
_msg:
	retlw	'H'
	retlw	'i'
	retlw	0

	psect	bank1,class=BANK1,space=1
_buffer:	ds	1
	end
