; A routine that calls itself until a count runs out: main's call and the routine's own
; take 8 levels of the return stack, which holds 8 on QEL14.
	processor	Q14A
	global	main,_n,_deepest
STATUS	equ	3

	psect	reset_vec,class=CODE,delta=2
	ljmp	main

	psect	maintext,class=CODE,delta=2
main:
	movlw	8
	movwf	_n
	clrf	_deepest
	call	nest
done:
	goto	done

nest:
	incf	_deepest,f
	decf	_n,f
	btfsc	STATUS,2
	return
	call	nest
	return

	psect	bss,class=COMMON,space=1
_n:	ds	1
_deepest:	ds	1
	end	main
