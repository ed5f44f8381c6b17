; A function entered through the jump table, as C functions are on QEL12: this module's
; part of jmp_tab joins the C program's part.
	processor	Q12A
	global	_spare
	psect	jmp_tab,class=ENTRY,delta=2
_spare:
	ljmp	entry_spare
	psect	text_spare,class=CODE,delta=2
entry_spare:
	retlw	0
	end
