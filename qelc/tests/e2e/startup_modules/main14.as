; A main in assembly: the start-up module's jump to start_initialization lands here and
; goes on to _main, which writes "ok" on the console byte.
	processor	CHIP
	global	_main,_con,start_initialization
	psect	init,class=CODE,delta=2
start_initialization:
	ljmp	_main
	psect	maintext,class=CODE,delta=2
_main:
	movlw	'o'
	movwf	_con
	movlw	'k'
	movwf	_con
done:
	goto	done
	psect	bssCOMMON,class=COMMON,space=1
_con:	ds	1
	end
