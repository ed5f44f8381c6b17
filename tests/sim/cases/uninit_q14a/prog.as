; A variable read before anything wrote it: --check-uninit reports the first such read
; (address, instruction) and the run, which otherwise ends normally, gives status 8.
	processor	Q14A
	global	main,_x,_y

	psect	reset_vec,class=CODE,delta=2
	ljmp	main

	psect	maintext,class=CODE,delta=2
main:
	clrf	_x
	incf	_x,f
	movf	_y,w
	addwf	_x,f
done:
	goto	done

	psect	bss,class=COMMON,space=1
_x:	ds	1
_y:	ds	1
	end	main
