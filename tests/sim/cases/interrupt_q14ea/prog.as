; An interrupt raised twice during a loop that depends on W (0x55, xored into _sum), on
; the carry (rlf _acc through C) and on BSR: the routine at 4 clobbers all three and
; saves nothing; QEL14E's shadow registers bring them back at retfie.
	processor	Q14EA
	global	main,_acc,_sum,_wout,_irqs
STATUS	equ	3
INTCON	equ	0Bh

	psect	reset_vec,class=CODE,delta=2
	ljmp	main

	psect	intentry,class=CODE,delta=2
	incf	_irqs,f
	bcf	INTCON,1
	clrw
	bcf	STATUS,0
	movlb	7
	retfie

	psect	maintext,class=CODE,delta=2
main:
	clrf	_irqs
	clrf	_sum
	movlw	1
	movwf	_acc
	movlw	21
	movwf	_count
	bsf	INTCON,4
	bsf	INTCON,7
	movlw	55h
	bsf	STATUS,0
	movlb	2
loop:
	rlf	_acc,f
	xorwf	_sum,f
	decfsz	_count,f
	bra	loop
	movwf	_wout
	movf	8,w
	movwf	_bsr
done:
	goto	done

	psect	bss,class=COMMON,space=1
_acc:	ds	1
_sum:	ds	1
_wout:	ds	1
_count:	ds	1
_irqs:	ds	1
_bsr:	ds	1
	end	main
