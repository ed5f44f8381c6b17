; Console output: every byte written to _con is appended to standard output.
	processor	Q14A
	global	main,_con

	psect	reset_vec,class=CODE,delta=2
	ljmp	main

	psect	maintext,class=CODE,delta=2
main:
	movlw	'h'
	movwf	_con
	movlw	'i'
	movwf	_con
	movlw	10
	movwf	_con
	movlw	'!'
	movwf	_con
done:
	goto	done

	psect	bss,class=COMMON,space=1
_con:	ds	1
	end	main
