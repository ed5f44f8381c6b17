; An interrupt raised twice during a loop that depends on W (0x55, xored into _sum) and on
; the carry (rlf _acc through C): the routine at 4 clobbers both and restores them in
; software, as QEL14 saves nothing itself, so the loop ends as it would without interrupts.
	processor	Q14A
	global	main,_acc,_sum,_wout,_irqs
STATUS	equ	3
INTCON	equ	0Bh

	psect	reset_vec,class=CODE,delta=2
	ljmp	main

	psect	intentry,class=CODE,delta=2
	movwf	_wsave
	swapf	STATUS,w
	movwf	_ssave
	incf	_irqs,f
	bcf	INTCON,1
	clrw
	bcf	STATUS,0
	swapf	_ssave,w
	movwf	STATUS
	swapf	_wsave,f
	swapf	_wsave,w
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
loop:
	rlf	_acc,f
	xorwf	_sum,f
	decfsz	_count,f
	goto	loop
	movwf	_wout
done:
	goto	done

	psect	bss,class=COMMON,space=1
_acc:	ds	1
_sum:	ds	1
_wout:	ds	1
_count:	ds	1
_irqs:	ds	1
_wsave:	ds	1
_ssave:	ds	1
	end	main
