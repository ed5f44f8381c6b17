; A retlw table that crosses a 256-word boundary (a 253-word gap after the psect's
; 256-word alignment), read by a computed jump whose PCLATH takes the carry of the low
; byte: entries 3 to 5 are only right when the carry reaches PCLATH.
	processor	Q14A
	global	_out,main
PCL	equ	2
STATUS	equ	3
PCLATH	equ	0Ah

	psect	reset_vec,class=CODE,delta=2
	ljmp	main

	psect	maintext,class=CODE,delta=2
main:
	banksel	_out
	movlw	0
	fcall	lookup
	movwf	_out
	movlw	1
	fcall	lookup
	movwf	_out+1
	movlw	2
	fcall	lookup
	movwf	_out+2
	movlw	3
	fcall	lookup
	movwf	_out+3
	movlw	4
	fcall	lookup
	movwf	_out+4
	movlw	5
	fcall	lookup
	movwf	_out+5
	ljmp	done
done:
	ljmp	done

	psect	text,class=CODE,delta=2
; W = index: PC = table + index with the carry into PCLATH.
lookup:
	movwf	_index
	movlw	low(table)
	addwf	_index,w
	movwf	_low
	movlw	high(table)
	btfsc	STATUS,0
	addlw	1
	movwf	PCLATH
	movf	_low,w
	movwf	PCL

	psect	strings,class=CODE,delta=2,reloc=256
	ds	253
table:
	retlw	10
	retlw	20
	retlw	30
	retlw	40
	retlw	50
	retlw	60

	psect	bss,class=COMMON,space=1
_index:	ds	1
_low:	ds	1
_out:	ds	6
	end	main
